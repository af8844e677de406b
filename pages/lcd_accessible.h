#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

class CDevicePage;

// An instrument's LCD as assistive technology sees it: a picture named
// after the instrument, described by the screen it shows, and told about
// when that screen changes. It is part of its page's window, so it is no
// widget of its own and costs the page nothing until something asks for it.
class LcdAccessible : public QAccessibleInterface {
 public:
  explicit LcdAccessible(CDevicePage* page);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override;

 private:
  // The page's task is the running one and shows something else than last
  // time: tells assistive technology the description changed.
  void CheckShownScreen();

  QPointer<CDevicePage> page_;
  QTimer watch_;
  int last_shown_;
};

// A device page with its LCD as its first child, ahead of its keys.
class DevicePageAccessible : public QAccessibleWidget {
 public:
  explicit DevicePageAccessible(CDevicePage* page);
  ~DevicePageAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  QAccessibleInterface* lcd() const;

 private:
  CDevicePage* page() const;

  mutable QAccessible::Id lcd_id_ = 0;
};

// Lets every device page answer with a DevicePageAccessible; once per program.
void InstallDevicePageAccessibility();
