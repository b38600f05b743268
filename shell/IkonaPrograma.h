#pragma once

#include <QIcon>

namespace shell {

// The program's own picture (a white W over a blue tile), drawn for 16 to 256 pixels.
QIcon IkonaPrograma();

// Makes it the icon of every window of the application.
void PostaviIkonuPrograma();

} // namespace shell
