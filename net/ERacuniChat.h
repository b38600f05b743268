#pragma once

// "eRačun": the conversation of one e-invoice at the product's e-invoice service, read and
// written through the e-invoice socket.

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QKeyEvent;
class QScrollArea;
class QGroupBox;

namespace net {

class TERacuniChatManager;

struct eRacunMessage {
    QDateTime FDate;
    QString FMessage;
    QString FSent;
    QStringList FSeen;
};

class TfrmERacuniChat : public QWidget {
    Q_OBJECT
public:
    TfrmERacuniChat(TERacuniChatManager& manager, const QString& ERacunID, const QString& ERacunBroj,
                    const QString& DB, QWidget* owner = nullptr);
    ~TfrmERacuniChat() override;

    QPlainTextEdit* mMessage = nullptr;
    QPushButton* btnSendMessage = nullptr;
    QPushButton* btnFinished = nullptr;
    QScrollArea* sbMessages = nullptr;

    QString FERacunID, FERacunBroj, FDB, FUser;
    int FChatHeight = 10;
    QList<eRacunMessage> FMessageList;
    bool FFinished = false;

    void SetInitMessages(const QString& FMessages);
    void AddMessage(const QString& FMessage);
    void ChangeFinished(bool Finished);
    void SendMessage();
    void SendFinished();
    void RenderMessage(const eRacunMessage& msg);
    void mMessageChange();
    // Ctrl+Enter in the message box sends what it holds, when that is not blank.
    void mMessageKeyUp(const QKeyEvent& k);
    void btnSendMessageClick() { SendMessage(); }
    void btnFinishedClick() { SendFinished(); }
    // "Poslano" for one reader, else "Pročitano" and every reader.
    static QString StanjeCitanja(const QStringList& seen);

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void posalji(const QString& dogadjaj, const QString& json);
    void chatRead();
    eRacunMessage poruka(const QJsonObject& o) const;
    TERacuniChatManager& manager_;
};

} // namespace net
