#pragma once

class MervoxBox;

// Loads the image for the box's model into the box, rounded up to whole
// pages of the model's page size and filled out with 0xFF. False for a
// model without an image, or when the image is not in the program.
bool LoadFirmwareImage(MervoxBox& box);
