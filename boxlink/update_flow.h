#pragma once

class MervoxBox;

// The firmware update flow of the box's model over the image loaded into
// the box: FlashF40x for the sector-erasing models, FlashPaged for every
// other. Its result: 0 done (or the box sent to its boot loader), else the
// flow's failure code.
int RunUpdateFlow(MervoxBox& box);
