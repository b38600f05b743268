#pragma once

#include "platform/ado/EDatabaseError.h"

class QFileDevice;

namespace ado {

// A value that is no value of its kind ("integer value", "floating point value", "number", "date",
// "date and time", "GUID value", "Boolean value"): the user reads it in Croatian ("Vrijednost 'x'
// nije broj."), the earlier platform's line ("'x' is not a valid number") stays in serverText().
EDatabaseError invalidValueError(const QString& value, const char* kind, const QString& sqlState);
// A file the layer could not write or open (a saved or copied data set), named with the reason in
// Croatian; the system's words stay in serverText().
EDatabaseError fileWriteError(const QString& fileName, const QFileDevice& f);
EDatabaseError fileOpenError(const QString& fileName, const QFileDevice& f);

} // namespace ado
