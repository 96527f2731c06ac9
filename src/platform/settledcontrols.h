#pragma once

class QAbstractSlider;
class QCheckBox;
class QLineEdit;

// While a long operation runs, the settings it reads keep the value they had when their change
// handler last ran outside one: a change then is put back, so the work never sees a half-applied
// setting and nothing the work did not use is stored or saved. The settled value rides on the
// control itself.
//
// Called first in a control's change handler: true when the change was put back (or is the
// put-back write itself) and the handler must do nothing more; otherwise the value now shown
// becomes the settled one. A field or slider never handled before settles on its first change;
// a box never handled before is put back to where it stood.
bool putBackWhileBusy(QLineEdit *field);
bool putBackWhileBusy(QAbstractSlider *slider);
bool putBackWhileBusy(QCheckBox *box);
