#pragma once

// The planner settings of one report run on the shared connection. A report that sums a whole
// period's lines in one statement gets no JIT compilation, which would cost more than it saves.
// It also gets a work memory in which the grouping of those lines fits as a hash table, so the
// lines are not sorted on disk, and, when the report asks for it, a parallel plan whose workers
// each sum a part of the lines. When the run ends, the session gets back the settings it had,
// whether the run succeeded or failed, so the statements that follow are planned as before.

#include <QString>
#include <utility>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace sales::analize {

class PostavkePlanera {
public:
    // radnaMemorija: the work memory of the run ("64MB"); paralelnihProcesa: the workers a
    // gather may start (0: none), below 0 the session's own choice; bezPetlji: the lines are joined
    // to their headers by hashing, not looked up header by header (the planner, not knowing how
    // many headers a period holds, would otherwise walk an index a million times).
    explicit PostavkePlanera(ado::TADOConnection& conn, const QString& radnaMemorija = QStringLiteral("64MB"),
                             int paralelnihProcesa = -1, bool bezPetlji = false);
    ~PostavkePlanera();
    PostavkePlanera(const PostavkePlanera&) = delete;
    PostavkePlanera& operator=(const PostavkePlanera&) = delete;

private:
    ado::TADOConnection& conn_;
    std::vector<std::pair<QString, QString>> prije_; // each setting changed and its former value
    void postavi(const std::vector<std::pair<QString, QString>>& postavke);
};

} // namespace sales::analize
