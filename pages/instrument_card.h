#pragma once

#include <QImage>
#include <QToolButton>

#include "devices/common/instrument.h"

// A card of the home page: the instrument's main screen as the program
// draws it, its name and one line on what it is. Clicking it opens the page.
// The card is made with room for its picture but without it: drawing the
// picture runs the instrument for a second of simulation, which the home
// page has done off the UI thread once the window shows.
class CInstrumentCard : public QToolButton {
  Q_OBJECT

 public:
  CInstrumentCard(const Instrument& instrument, QWidget* parent);

  const Instrument& instrument() const { return instrument_; }
  // A null picture (one that could not be drawn) leaves the card without.
  void SetPicture(const QImage& screen);
  bool HasPicture() const { return !icon().isNull(); }

 private:
  const Instrument& instrument_;
};

// The instrument's start screen after a second of simulation, drawn headless
// through the shared task records and simulation ticks, so never while a
// device task or the ticker runs; made once per run and kept, on one thread
// at a time. Null when the screen could not be drawn.
QImage MainScreenPicture(const Instrument& instrument);
