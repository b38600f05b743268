/*
 * Builds a tool bar whose actions work directly on the given editor. The editor is also the
 * context of each connection, so the actions stop reaching it once it is destroyed, even if the
 * tool bar lives on under its own owner.
 */
#include "ledger/izvjestaji/UrediHtml.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

namespace ledger::izvjestaji {

QToolBar* AlatiUredjivanja(QTextEdit* e, QWidget* vlasnik) {
    auto* t = new QToolBar(vlasnik);
    t->addAction(QStringLiteral("B"), e, [e] {
        QTextCharFormat f;
        // Any weight above Normal counts as bold, so demi-bold text goes back to Normal instead of
        // becoming bolder.
        f.setFontWeight(e->fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        // The format carries only the weight, and merging leaves italic, underline and the font as
        // they are.
        e->mergeCurrentCharFormat(f);
    });
    t->addAction(QStringLiteral("I"), e, [e] {
        QTextCharFormat f;
        f.setFontItalic(!e->fontItalic());
        e->mergeCurrentCharFormat(f);
    });
    t->addAction(QStringLiteral("U"), e, [e] {
        QTextCharFormat f;
        f.setFontUnderline(!e->fontUnderline());
        e->mergeCurrentCharFormat(f);
    });
    t->addSeparator();
    t->addAction(QStringLiteral("Lijevo"), e, [e] { e->setAlignment(Qt::AlignLeft); });
    t->addAction(QStringLiteral("Sredina"), e, [e] { e->setAlignment(Qt::AlignHCenter); });
    t->addAction(QStringLiteral("Desno"), e, [e] { e->setAlignment(Qt::AlignRight); });
    t->addAction(QStringLiteral("Obostrano"), e, [e] { e->setAlignment(Qt::AlignJustify); });
    t->addAction(QStringLiteral("Popis"), e, [e] { e->textCursor().createList(QTextListFormat::ListDisc); });
    t->addSeparator();
    t->addAction(QStringLiteral("Poništi"), e, &QTextEdit::undo);
    t->addAction(QStringLiteral("Ponovi"), e, &QTextEdit::redo);
    return t;
}

} // namespace ledger::izvjestaji
