#pragma once

#include <string_view>

// How a firmware update ended.
struct UpdateResult {
  enum class End {
    kFlashed,       // the new firmware is written and the box told to start it
    kInBootLoader,  // an application was sent to its boot loader; nothing written
    kNoImage,       // no image for the box's model, or none could be loaded
    kNoGreeting,    // the box never answered its greeting: nothing was tried
    kFailed,        // the flow failed (or was stopped); `code` says where
    kNotBack,       // the box restarted as asked but did not come back
  };
  End end;
  int code = 0;  // the flow's failure code for kFailed, else 0
};

// Whoever runs an update follows it through this: the flow's status and
// error lines, its progress bar, and how it ended. Called on the thread that
// runs the update.
class UpdateListener {
 public:
  virtual ~UpdateListener() = default;
  virtual void Line(std::string_view text) = 0;
  virtual void ProgressRange(int maximum) = 0;
  virtual void ProgressPos(int position) = 0;
  virtual void ProgressText(std::string_view text) = 0;
  virtual void Finished(const UpdateResult& result) = 0;
};
