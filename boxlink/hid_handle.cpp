#include "boxlink/hid_handle.h"

// Users announce themselves before they look at `closed_`, and Close marks
// the handle before it counts users; with sequentially consistent order one
// of the two always sees the other, so the connection goes exactly when
// nobody uses it any more.

HidHandle::Use HidHandle::Acquire() {
  users_.fetch_add(1);
  if (closed_.load()) {
    EndUse();
    return Use();
  }
  return Use(this);
}

void HidHandle::Close() {
  closed_.store(true);
  if (users_.load() == 0) Release();
}

void HidHandle::EndUse() {
  if (users_.fetch_sub(1) == 1 && closed_.load()) Release();
}

void HidHandle::Release() {
  if (!released_.exchange(true)) connection_.reset();
}
