#pragma once

// The prints of the VAT books (the received-invoice book, the books by business partner) write
// into the report writer's one report file with its one progress window, and their rows let
// window messages through: one print of any of them runs at a time, whichever window starts it.

#include <QString>

namespace tax::ura {

class IspisKnjigePDV {
public:
    // Takes the print for the caller. When another print runs, shows that print's message and
    // takes nothing. uTijeku: the message a print started meanwhile is refused with.
    explicit IspisKnjigePDV(const QString& uTijeku);
    ~IspisKnjigePDV();
    IspisKnjigePDV(const IspisKnjigePDV&) = delete;
    IspisKnjigePDV& operator=(const IspisKnjigePDV&) = delete;

    // The print is the caller's.
    bool Zauzet() const { return zauzet_; }

private:
    bool zauzet_ = false;
};

} // namespace tax::ura
