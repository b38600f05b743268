#pragma once

// The format tool bar of the rich editors of the annual statement templates: bold, italic,
// underline, alignment, bullets, undo and redo.

class QTextEdit;
class QToolBar;
class QWidget;

namespace ledger::izvjestaji {

QToolBar* AlatiUredjivanja(QTextEdit* editor, QWidget* vlasnik);

} // namespace ledger::izvjestaji
