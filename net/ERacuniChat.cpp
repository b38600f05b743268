/*
 * Shows one e-invoice conversation and turns the user's actions into socket events. Outgoing
 * events pass through posalji to the manager's Posalji hook; incoming ones are applied by
 * SetInitMessages, AddMessage and ChangeFinished, which the socket object calls after finding the
 * window by its e-invoice ID. Sending changes neither the message list nor the finished state
 * here: both follow what the server sends back. FMessageList and FChatHeight describe what has
 * been drawn and grow together with each rendered message.
 */
#include "net/ERacuniChat.h"

#include "net/ERacuniChatManager.h"
#include "net/ERacuniSocketIO.h"
#include "net/SealedFields.h"
#include "platform/rtl/DateUtils.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace net {

namespace {

QString jsonTekst(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

} // namespace

// The history request leaves from inside the constructor, so the manager's Posalji hook must be
// set beforehand; otherwise posalji throws and no window comes into being. The answer is matched
// to the window by ERacunID, so the window has to be registered with AddChat by the time it
// arrives.
TfrmERacuniChat::TfrmERacuniChat(TERacuniChatManager& manager, const QString& ERacunID,
                                 const QString& ERacunBroj, const QString& DB, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      FERacunID(ERacunID), FERacunBroj(ERacunBroj), FDB(DB), manager_(manager) {
    // Closing destroys the window, and the destructor then takes its ID out of the manager.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmERacuniChat");
    setFixedSize(294, 471);
    auto* lay = new QVBoxLayout(this);
    sbMessages = new QScrollArea(this);
    sbMessages->setObjectName("sbMessages");
    auto* sadrzaj = new QWidget;
    sadrzaj->setMinimumSize(270, 10);
    sbMessages->setWidget(sadrzaj);
    lay->addWidget(sbMessages, 1);
    auto* pnlMessage = new QWidget(this);
    auto* pl = new QHBoxLayout(pnlMessage);
    mMessage = new QPlainTextEdit(pnlMessage);
    mMessage->setObjectName("mMessage");
    mMessage->setFixedHeight(60);
    // Ctrl+Enter is caught in eventFilter, since key events of the text box do not arrive at this
    // widget first.
    mMessage->installEventFilter(this);
    btnSendMessage = new QPushButton(QString::fromUtf8("Pošalji"), pnlMessage);
    btnFinished = new QPushButton(QString::fromUtf8("Zaključi"), pnlMessage);
    auto* gumbi = new QVBoxLayout;
    gumbi->addWidget(btnSendMessage);
    gumbi->addWidget(btnFinished);
    pl->addWidget(mMessage, 1);
    pl->addLayout(gumbi);
    lay->addWidget(pnlMessage);
    connect(mMessage, &QPlainTextEdit::textChanged, this, [this] { mMessageChange(); });
    connect(btnSendMessage, &QPushButton::clicked, this, [this] { btnSendMessageClick(); });
    connect(btnFinished, &QPushButton::clicked, this, [this] { btnFinishedClick(); });
    btnSendMessage->setEnabled(false);
    setWindowTitle(QString::fromUtf8("eRačun - ") + FERacunBroj);
    // The history comes back as "init_chat".
    posalji("get_chat",
            jsonTekst(QJsonObject{
                {"x-timestamp", VremenskaOznaka()},
                {"message", QJsonObject{{"db", FDB},
                                        {"id", FERacunID},
                                        {"oib", manager_.PorezniBrojSubjekta ? manager_.PorezniBrojSubjekta()
                                                                             : QString()}}}}));
}

TfrmERacuniChat::~TfrmERacuniChat() {
    manager_.RemoveChat(FERacunID);
}

void TfrmERacuniChat::posalji(const QString& dogadjaj, const QString& json) {
    if (!manager_.Posalji)
        throw std::logic_error("TERacuniChatManager.Posalji nije postavljen");
    manager_.Posalji(dogadjaj, json);
}

void TfrmERacuniChat::chatRead() {
    posalji("chat_read", jsonTekst(QJsonObject{{"x-timestamp", VremenskaOznaka()},
                                               {"message", QJsonObject{{"db", FDB}, {"id", FERacunID}}}}));
}

// Reads one message object of the server. The date is tried with milliseconds first, then without,
// and converted to local time. FSent joins Source and User with a hyphen, the same form as FUser,
// so comparing the two tells own messages from others.
eRacunMessage TfrmERacuniChat::poruka(const QJsonObject& o) const {
    eRacunMessage m;
    m.FDate = QDateTime::fromString(o.value("Date").toString(), Qt::ISODateWithMs).toLocalTime();
    if (!m.FDate.isValid())
        m.FDate = QDateTime::fromString(o.value("Date").toString(), Qt::ISODate).toLocalTime();
    m.FMessage = o.value("Message").toString();
    m.FSent = o.value("Source").toString() + "-" + o.value("User").toString();
    for (const QJsonValue& v : o.value("Seen").toArray())
        m.FSeen << v.toString();
    return m;
}

void TfrmERacuniChat::SetInitMessages(const QString& FMessages) {
    const QJsonObject d = QJsonDocument::fromJson(FMessages.toUtf8()).object();
    FMessageList.clear();
    // The same starting offset as in a new window, so the first box is again placed at the top.
    FChatHeight = 10;
    for (QObject* c : sbMessages->widget()->children())
        if (c->isWidgetType())
            delete c;
    FUser = "Welmo-" + d.value("user").toString();
    const QJsonObject chat = d.value("chat").toObject();
    // The user and the finished state are taken over before the early return below, so they are
    // current even when the history is not drawn in this round.
    ChangeFinished(chat.value("finished").toBool());
    if (d.value("notifs").toInt() >= 1 && !isMinimized()) {
        // The server marks the conversation read and answers "chat_seen"; the history then
        // comes again without unread messages.
        chatRead();
        return;
    }
    for (const QJsonValue& v : chat.value("chat").toArray()) {
        const eRacunMessage m = poruka(v.toObject());
        FMessageList << m;
        RenderMessage(m);
    }
    sbMessages->verticalScrollBar()->setValue(sbMessages->verticalScrollBar()->maximum());
}

void TfrmERacuniChat::AddMessage(const QString& FMessage) {
    const QJsonObject o = QJsonDocument::fromJson(FMessage.toUtf8()).object().value("message").toObject();
    const eRacunMessage m = poruka(o);
    // Another person's message in a visible window is not drawn here. chat_read is answered by
    // chat_seen, on which the socket object requests the history again, and the message arrives
    // with it through SetInitMessages. Own messages, and all messages while the window is
    // minimized, are appended directly and stay unread until the window is restored.
    if (m.FSent != FUser && !isMinimized()) {
        chatRead();
        return;
    }
    FMessageList << m;
    RenderMessage(m);
    sbMessages->verticalScrollBar()->setValue(sbMessages->verticalScrollBar()->maximum());
}

void TfrmERacuniChat::ChangeFinished(bool Finished) {
    FFinished = Finished;
    mMessage->setEnabled(!Finished);
    btnSendMessage->setEnabled(!Finished && !mMessage->toPlainText().trimmed().isEmpty());
    // The caption names what a click will do, not the present state.
    btnFinished->setText(Finished ? "Otvori" : QString::fromUtf8("Zaključi"));
}

void TfrmERacuniChat::SendMessage() {
    const QString tekst = mMessage->toPlainText().trimmed();
    try {
        if (!tekst.isEmpty()) {
            const QJsonObject sadrzaj{{"db", FDB}, {"id", FERacunID}, {"message", tekst}};
            posalji("send_message", QString::fromUtf8(SealedMessage(
                                        "message", QJsonDocument(sadrzaj).toJson(QJsonDocument::Compact))));
        }
    } catch (...) {
        // The box is emptied on failure too, and the exception goes on to the caller.
        mMessage->clear();
        btnSendMessage->setEnabled(false);
        throw;
    }
    mMessage->clear();
    btnSendMessage->setEnabled(false);
}

void TfrmERacuniChat::SendFinished() {
    // Asks for the opposite of the present state: an open conversation sends true, a finished one
    // false. FFinished itself changes when receive_finished brings ChangeFinished.
    const QJsonObject sadrzaj{{"db", FDB}, {"id", FERacunID}, {"finished", !FFinished}};
    posalji("chat_finished", QString::fromUtf8(SealedMessage(
                                 "finished", QJsonDocument(sadrzaj).toJson(QJsonDocument::Compact))));
}

QString TfrmERacuniChat::StanjeCitanja(const QStringList& seen) {
    if (seen.size() == 1)
        return "Poslano";
    return QString::fromUtf8("Pročitano") + "\r\n" + seen.join(", ");
}

// Draws one message below the earlier ones. With FChatHeight at 10 and a text 20 high, the box is
// 57 high, starts at 15 and ends at 72, which becomes the new FChatHeight; the next box starts at
// 77. The object name uses the size of FMessageList, so callers must append the message before
// rendering it: the first is "poruka1".
void TfrmERacuniChat::RenderMessage(const eRacunMessage& msg) {
    // Scrolled to the top while the content widget grows; the callers scroll to the end
    // afterwards.
    sbMessages->verticalScrollBar()->setValue(0);
    const bool svoja = msg.FSent == FUser;
    auto* g = new QGroupBox(svoja ? QString() : msg.FSent, sbMessages->widget());
    g->setObjectName(QString("poruka%1").arg(FMessageList.size()));
    g->setGeometry(svoja ? 90 : 5, FChatHeight + 5, 200, 50);
    auto* tekst = new QLabel(msg.FMessage, g);
    tekst->setWordWrap(true);
    // The width is fixed before adjustSize, so the wrapped text determines the height.
    tekst->setFixedWidth(175);
    tekst->move(5, 15);
    tekst->adjustSize();
    const int visina = tekst->height() + 37;
    g->resize(200, visina);
    auto* datum = new QLabel(rtl::FormatDateTime(u"dd.mm.yyyy. hh:nn:ss", msg.FDate), g);
    datum->move(5, visina - 15);
    if (svoja)
        datum->setToolTip(StanjeCitanja(msg.FSeen));
    g->show();
    FChatHeight += visina + 5;
    sbMessages->widget()->setMinimumHeight(FChatHeight);
    sbMessages->widget()->resize(270, FChatHeight);
}

void TfrmERacuniChat::mMessageChange() {
    btnSendMessage->setEnabled(!FFinished && !mMessage->toPlainText().trimmed().isEmpty());
}

void TfrmERacuniChat::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    auto* s = static_cast<QWindowStateChangeEvent*>(e);
    // Restored from minimized: unread messages are marked read.
    if ((s->oldState() & Qt::WindowMinimized) && !isMinimized() && !FMessageList.isEmpty() &&
        !FUser.trimmed().isEmpty() && !FMessageList.last().FSeen.contains(FUser.trimmed()))
        chatRead();
}

void TfrmERacuniChat::mMessageKeyUp(const QKeyEvent& k) {
    if ((k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) && (k.modifiers() & Qt::ControlModifier) &&
        !mMessage->toPlainText().trimmed().isEmpty())
        SendMessage();
}

bool TfrmERacuniChat::eventFilter(QObject* o, QEvent* e) {
    if (o == mMessage && e->type() == QEvent::KeyRelease)
        mMessageKeyUp(*static_cast<QKeyEvent*>(e));
    // The key release is looked at but not consumed, so the text box still gets it.
    return QWidget::eventFilter(o, e);
}

} // namespace net
