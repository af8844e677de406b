#pragma once

// The power supply's own texts, each in English and Chinese (GBK), picked by
// the instrument's language. The order matches the pairs in voltaro.texts.
enum SupplyTextId : int {
  kTextSetVolt,
  kTextVolLock,
  kTextMaxCurr,
  kTextSysMenu,
  kTextQcUsb,
  kTextStartTitle,
  kTextStartSetHeader,
  kTextStartMenuHint,
  kTextLockMark,
  kTextUsb1Volts,
  kTextUsb1Amps,
  kTextMainVolts,
  kTextMainAmps,
  kTextCurSet,
  kTextVolLockCaption,
  kTextVolSetCaption,
  kTextMenu,
  kTextEnergyTitle,
  kTextQc30Out,
  kTextUsb2Out,
  kTextMainOut,
  kTextClearHint,
  kTextVoltSet,
  kTextCurrMax,
  kTextPresentSet,
  kTextUserSet1,  // .. kTextUserSet1 + 4
  kTextRowFormat = kTextUserSet1 + 5,
  kTextBrowseTitle,
  kTextEditTitle,
  kTextBrowseKeys,  // five key labels from here
  kTextEditKeys = kTextBrowseKeys + 5,
  kTextMenuTitle = kTextEditKeys + 5,
  kTextMenuKeys,  // four bottom labels from here
  kTextMenuRows = kTextMenuKeys + 4,  // six row labels
  kTextScreenNames = kTextMenuRows + 6,  // four
  kTextPowerChoices = kTextScreenNames + 4,  // four
  kTextBeepChoices = kTextPowerChoices + 4,  // mute, on
  kTextChineseName = kTextBeepChoices + 2,  // the language option, the same in both languages
  kSupplyTextCount,
};

const char* SupplyText(int id);
