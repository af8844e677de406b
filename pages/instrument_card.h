#pragma once

#include <QImage>
#include <QToolButton>

#include "devices/common/instrument.h"

// A card of the home page: the instrument's main screen as the program
// draws it, its name and one line on what it is. Clicking it opens the page.
class CInstrumentCard : public QToolButton {
  Q_OBJECT

 public:
  CInstrumentCard(const Instrument& instrument, const QImage& screen, QWidget* parent);
};

// The instrument's start screen after a second of simulation, drawn headless;
// made once per run and kept. Null when the screen could not be drawn.
QImage MainScreenPicture(const Instrument& instrument);
