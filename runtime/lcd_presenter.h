#pragma once

class VirtualLcd;

// Where a finished frame goes: the page that shows the LCD, a test that steps
// the screen loop, or a tool. Called on the device task thread only. A page's
// presenter hands the frame over and returns; when the task sleeps is the
// screen loop's choice.
class LcdPresenter {
 public:
  virtual ~LcdPresenter() = default;
  virtual void Present(VirtualLcd& lcd) = 0;
};
