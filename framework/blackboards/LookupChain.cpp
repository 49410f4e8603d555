/*
 * Keeps the links under way as a stack that a Scope pushes to and pops from, so scopes of one
 * chain must end in the reverse order of their start.
 */
#include "framework/blackboards/LookupChain.h"

#include <algorithm>

namespace varnel {

LookupChain::Scope::Scope(LookupChain& chain, const void* owner, const void* item, const std::string& name)
    : _chain(chain) {
    const auto& links = chain._links;
    _entered = std::none_of(links.begin(), links.end(),
                            [&](const Link& link) { return link.owner == owner && link.item == item; });
    if (_entered) chain._links.push_back({owner, item, &name});
}

LookupChain::Scope::~Scope() {
    // A scope that did not enter pushed nothing; popping for it would drop an outer scope's link.
    if (_entered) _chain._links.pop_back();
}

// With A, B and C under way, asking for B gives "B -> C -> B"; a pair not under way gives an empty
// text.
std::string LookupChain::LoopText(const void* owner, const void* item) const {
    auto first = std::find_if(_links.begin(), _links.end(),
                              [&](const Link& link) { return link.owner == owner && link.item == item; });
    if (first == _links.end()) return {};
    std::string text;
    for (auto link = first; link != _links.end(); ++link) text += *link->name + " -> ";
    return text + *first->name;
}

}  // namespace varnel
