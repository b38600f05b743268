#pragma once

#include <QPointer>
#include <QString>

namespace framework {
class TfrmProgress;
}

namespace goods::nabava {

// The progress window of a purchasing run for as long as the object lives: a caption, a text and,
// when given a count, a bar advanced one step at a time.
class NapredakNabave {
public:
    NapredakNabave(const QString& naslov, const QString& tekst, int koraka = 0);
    ~NapredakNabave();
    NapredakNabave(const NapredakNabave&) = delete;
    NapredakNabave& operator=(const NapredakNabave&) = delete;

    void Tekst(const QString& tekst);
    // A bar from 0 to the count (0 hides it).
    void Traka(int koraka);
    void Korak();

private:
    QPointer<framework::TfrmProgress> w_;
};

} // namespace goods::nabava
