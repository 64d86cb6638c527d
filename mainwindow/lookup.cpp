#include "mainwindow/lookup.h"

#include "framework/backgroundtask.h"
#include "framework/exceptions.h"

namespace {

constexpr std::string_view MassPattern = "##0.000000###";
constexpr std::string_view DifferencePattern = "-##0.000000###";
constexpr std::string_view BindingPattern = "###0.000000";
constexpr std::string_view PerNucleonPattern = "0.000###";

// The last nuclide of `isobar` with proton number Z: later rows win.
const Nuclide* find(const std::shared_ptr<Isobar>& isobar, std::int64_t Z) {
    const Nuclide* found = nullptr;
    if (!isobar)
        return found;
    for (const auto& n : isobar->NucList) {
        if (n->Z == Z)
            found = n.get();
        fw::BackgroundTask();
    }
    return found;
}

// Writes the label texts in order. Every path writes each label once, so a count other
// than the array's size is a fault in this file: it raises instead of writing past the
// array or leaving a label unwritten.
class Writer {
public:
    explicit Writer(LookUpResult& r) : result_(r) {}
    void operator()(std::string_view label, fw::String text) {
        if (next_ == result_.labels.size())
            throw fw::OutOfBoundsException("more label texts than labels");
        result_.labels[next_++] = {label, std::move(text)};
    }
    void Finish() const {
        if (next_ != result_.labels.size())
            throw fw::OutOfBoundsException("fewer label texts than labels");
    }

private:
    LookUpResult& result_;
    std::size_t next_ = 0;
};

// One neighbour's row: mass, Z, N, symbol and its mass difference to the nuclide.
struct NeighbourLabels {
    std::string_view mass, z, n, symbol, difference;
    bool symbolFirst = false; // for a missing neighbour: "**" before the difference's "*"
};

// Writes a neighbour's row and returns its mass difference to the nuclide, if both exist.
std::optional<double> neighbour(Writer& write, const NeighbourLabels& l, const Nuclide* other,
                                const Nuclide* nuc0, std::int64_t Z, std::int64_t N) {
    if (!other) {
        write(l.mass, "*");
        write(l.z, "*");
        write(l.n, "*");
        if (l.symbolFirst)
            write(l.symbol, "**");
        write(l.difference, "*");
        if (!l.symbolFirst)
            write(l.symbol, "**");
        return std::nullopt;
    }
    write(l.mass, fw::Format(other->M, MassPattern));
    write(l.z, fw::Str(Z));
    write(l.n, fw::Str(N));
    write(l.symbol, other->Sy);
    if (!nuc0) {
        write(l.difference, "*");
        return std::nullopt;
    }
    const double dm = other->M - nuc0->M;
    write(l.difference, fw::Format(dm, DifferencePattern));
    return dm;
}

} // namespace

std::int32_t EntryValue(std::string_view text) {
    return fw::ToInteger(fw::Val(text));
}

std::optional<LookUpResult> LookUp(const IsobarArray& isobars, std::int32_t A, std::int32_t Z) {
    if (A < 1 || A > isobars.Ubound() || Z < 1)
        return std::nullopt;
    // Z >= 1, so Z - 1 and Z - 2 stay in range; Z + 1 and the neutron numbers are 64-bit.
    const std::int64_t a = A, z = Z;

    const Nuclide* nucM = find(isobars[A], z - 1);
    const Nuclide* nuc0 = find(isobars[A], z);
    const Nuclide* nucP = find(isobars[A], z + 1);
    const Nuclide* nucMM = A > 4 ? find(isobars[A - 4], z - 2) : nullptr;

    LookUpResult result;
    Writer write(result);

    if (nuc0) {
        const fw::String mass = fw::Format(nuc0->M, MassPattern);
        write("STM0", mass);
        write("STM1", mass);
        write("STM2", mass);
        write("STZ0", fw::Str(z));
        write("STZ1", fw::Str(z));
        write("STN0", fw::Str(a - z));
        write("STN1", fw::Str(a - z));
        write("STCS0", nuc0->Sy);
        write("STCS1", nuc0->Sy);
        write("STBE", fw::Format(nuc0->BEA * double(A), BindingPattern));
        write("STBEA", fw::Format(nuc0->BEA, PerNucleonPattern));
        write("STSym", nuc0->Sy);
    } else {
        for (const auto label : {"STM0", "STM1", "STM2", "STZ0", "STZ1", "STN0", "STN1"})
            write(label, "*");
        for (const auto label : {"STCS0", "STCS1", "STSym"})
            write(label, "**");
        // Cleared too, so no value of an earlier nuclide stays beside the stars.
        write("STBE", "*");
        write("STBEA", "*");
    }

    fw::String beta;
    const auto pDM =
        neighbour(write, {"STpM", "STpZ", "STpN", "STpCS", "STpDM"}, nucP, nuc0, z + 1, a - z - 1);
    if (pDM && *pDM < 0)
        beta = "e-";
    const auto mDM =
        neighbour(write, {"STmM", "STmZ", "STmN", "STmCS", "STmDM"}, nucM, nuc0, z - 1, a - z + 1);
    if (mDM && *mDM < 0) {
        if (!beta.empty())
            beta += ", ";
        beta += fw::Abs(*mDM) < TwoElectronMasses ? "EC" : "e+";
    }
    write("STBPred", !beta.empty() ? beta : nuc0 ? "Stable" : "*");

    const auto mmDM = neighbour(write, {"STmmM", "STmmZ", "STmmN", "STmmCS", "STmmDM", true}, nucMM,
                                nuc0, z - 2, a - z - 2);
    fw::String alpha = "*";
    if (nucMM && !nuc0) {
        alpha = "?";
    } else if (mmDM) {
        const double size = fw::Abs(*mmDM);
        // "Not above": a difference that is not a number is no alpha decay either.
        if (!(size > HeliumMass)) {
            alpha = "Stable";
        } else if (size < AlphaCaveatMass && A > AlphaCaveatMinA) {
            alpha = "Unstable*";
            result.caveatVisible = true;
        } else {
            alpha = "Unstable";
        }
    }
    write("STAPred", alpha);
    write.Finish();
    return result;
}

std::optional<std::int32_t> StepAUp(std::int32_t A) {
    const std::int64_t next = std::int64_t(A) + 1;
    if (next > MaxA)
        return std::nullopt;
    return std::int32_t(next);
}

std::optional<std::int32_t> StepADown(std::int32_t A) {
    const std::int64_t next = std::int64_t(A) - 1;
    if (next < 1)
        return std::nullopt;
    return std::int32_t(next);
}

std::optional<std::int32_t> StepZUp(std::int32_t Z, std::int32_t A) {
    const std::int64_t next = std::int64_t(Z) + 1;
    if (double(next) > 0.5 * double(A) + 5.0)
        return std::nullopt;
    return std::int32_t(next);
}

std::optional<std::int32_t> StepZDown(std::int32_t Z) {
    const std::int64_t next = std::int64_t(Z) - 1;
    if (next < 1)
        return std::nullopt;
    return std::int32_t(next);
}
