#pragma once
// Findings of an audit that another change is to fix: each named with its reason, printed
// when found, and not failing the audit meanwhile.
#include <iostream>
#include <string>
#include <vector>

namespace testing_support {

// A finding that holds both texts (`where` empty: anywhere).
struct KnownFinding {
    const char* where;
    const char* text;
    const char* why;
};

inline bool IsKnown(const std::string& finding, const KnownFinding& k) {
    return finding.find(k.where) != std::string::npos && finding.find(k.text) != std::string::npos;
}

// The findings that are not known; the known ones are printed with their reason.
inline std::vector<std::string> WithoutKnown(const std::vector<std::string>& findings,
                                             const std::vector<KnownFinding>& known) {
    std::vector<std::string> left;
    for (const std::string& f : findings) {
        const KnownFinding* match = nullptr;
        for (const KnownFinding& k : known)
            if (IsKnown(f, k)) match = &k;
        if (match) std::cout << "known (" << match->why << "): " << f << "\n";
        else left.push_back(f);
    }
    return left;
}

}  // namespace testing_support
