#pragma once

#include <string>
#include <vector>

namespace varnel {

// The links of one kind of chained lookup under way (a finder asking another blackboard, an override
// blackboard applying its own), so that a chain that comes back to a link already under way is cut
// instead of recursing without end.
class LookupChain {
  public:
    // Enters a link for the scope's life; a link already under way is not entered.
    class Scope {
      public:
        Scope(LookupChain& chain, const void* owner, const void* item, const std::string& name);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        bool Entered() const { return _entered; }

      private:
        LookupChain& _chain;
        bool _entered;
    };

    // The names of the links from the one for (owner, item) to the last, then that one again:
    // "A -> B -> A".
    std::string LoopText(const void* owner, const void* item) const;

  private:
    struct Link {
        const void* owner;
        const void* item;
        // The owner's name lives as long as the owner, which outlives its link.
        const std::string* name;
    };
    std::vector<Link> _links;
};

}  // namespace varnel
