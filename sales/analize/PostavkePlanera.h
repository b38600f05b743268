#pragma once

// The planner settings of one report run on the shared connection. A report that sums a whole
// period's lines in one statement gets no JIT compilation, which would cost more than it saves.
// It also gets a work memory in which the grouping of those lines fits as a hash table, so the
// lines are not sorted on disk. When the run ends, the session gets back the settings it had,
// whether the run succeeded or failed, so the statements that follow are planned as before.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::analize {

class PostavkePlanera {
public:
    explicit PostavkePlanera(ado::TADOConnection& conn);
    ~PostavkePlanera();
    PostavkePlanera(const PostavkePlanera&) = delete;
    PostavkePlanera& operator=(const PostavkePlanera&) = delete;

private:
    ado::TADOConnection& conn_;
    QString jit_, workMem_;
};

} // namespace sales::analize
