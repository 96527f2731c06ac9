#include "scanwindow/wtolvex.h"

// The model building run; built with the model run's window side.
wTolvex::RunOutcome wTolvex::CreateModel() { return RunOutcome::Failed; }
void wTolvex::AnimateEdge() {}
QString wTolvex::FuckOffCommas(const QString &text) const
{
    QString pointed = text;
    return pointed.replace(',', '.');
}
void wTolvex::EmptyMemory() {}
