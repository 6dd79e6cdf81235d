/*
 * Keeps an entry in later_ for each pack still on its way; arrival erases it, and a pack without
 * an entry counts as there.
 */
#include "engine/packs.h"

#include <algorithm>

namespace engine {

void Packs::comesLater(const std::string& pack) {
    if (std::find(named_.begin(), named_.end(), pack) == named_.end()) named_.push_back(pack);
    // Naming a pack again puts its share back to 0, even if it had arrived.
    later_[pack] = 0.0;
}

void Packs::arrived(const std::string& pack) { arrivals_ += static_cast<int>(later_.erase(pack)); }

void Packs::setProgress(const std::string& pack, double fraction) {
    auto it = later_.find(pack);
    if (it != later_.end()) it->second = std::clamp(fraction, 0.0, 1.0);
}

bool Packs::allThere(const std::vector<std::string>& packs) const {
    return std::all_of(packs.begin(), packs.end(), [this](const auto& p) { return there(p); });
}

double Packs::progressOf(const std::vector<std::string>& packs) const {
    // Avoids 0 / 0 below; one pack there and one at 0.5 give (1 + 0.5) / 2 = 0.75.
    if (packs.empty()) return 1.0;
    double sum = 0;
    for (const std::string& pack : packs) {
        auto it = later_.find(pack);
        sum += it == later_.end() ? 1.0 : it->second;
    }
    return sum / static_cast<double>(packs.size());
}

void Packs::want(const std::vector<std::string>& packs) const {
    if (!wanted_) return;
    for (const std::string& pack : packs)
        if (!there(pack)) wanted_(pack);
}

}  // namespace engine
