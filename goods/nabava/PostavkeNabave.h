#pragma once

#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// The readings and the first write of the user's purchasing settings: the lists the settings'
// pages pick from (the kinds of the class "Prijemni list", the clerks, each by name) and the row
// a user gets when he first opens the window.
class PostavkeNabave {
public:
    static const char* SqlDokumenata();
    static const char* SqlDjelatnika();
    // Stores the user's (uid) empty settings row unless he has one.
    static void UpisiRedak(ado::TADOConnection& conn, int uid);
};

} // namespace goods::nabava
