#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace framework {

// The data components a window owns (queries, data sources, whatever its controls observe):
// made through Own, they live until Oslobodi or the owner's end and go in the reverse order of
// their creation, so that a data source goes before the query it shows.
class Komponente {
public:
    Komponente() = default;
    Komponente(const Komponente&) = delete;
    Komponente& operator=(const Komponente&) = delete;
    ~Komponente() { Oslobodi(); }

    template <class T, class... Args> T* Own(Args&&... args) {
        auto holder = std::make_unique<Holder<T>>(std::forward<Args>(args)...);
        T* p = &holder->object;
        components_.push_back(std::move(holder));
        return p;
    }
    // Destroys the components, the last made first.
    void Oslobodi() {
        while (!components_.empty())
            components_.pop_back();
    }
    bool Prazno() const { return components_.empty(); }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T> struct Holder : HolderBase {
        template <class... Args> explicit Holder(Args&&... args) : object(std::forward<Args>(args)...) {}
        T object;
    };
    std::vector<std::unique_ptr<HolderBase>> components_;
};

} // namespace framework
