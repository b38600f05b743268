#include "sales/analize/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "sales/analize/TfrmFakturiranjeIspisSaldoZakljucakBlagajne.h"

#include <stdexcept>

namespace sales::analize {

namespace {

ado::TADOConnection& veza(const char* forma) {
    ado::TADOConnection* conn = framework::shellHooks().connMain;
    if (!conn)
        throw std::logic_error(std::string(forma) + ": no main connection");
    return *conn;
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisSaldoZakljucakBlagajne"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return framework::CreateForm<TfrmFakturiranjeIspisSaldoZakljucakBlagajne>(
                                  owner, veza("TfrmFakturiranjeIspisSaldoZakljucakBlagajne"));
                          });
}

} // namespace sales::analize
