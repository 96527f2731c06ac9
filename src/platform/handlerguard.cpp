/*
 * Reports a failed handler's exception text to the user through MsgBox, inside a fixed sentence.
 */
#include "platform/handlerguard.h"

#include "platform/dialogs.h"

void reportHandlerFailure(const char *what) {
    MsgBox(QString("The operation could not be completed (%1).").arg(QString::fromUtf8(what)));
}
