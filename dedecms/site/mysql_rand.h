// MySQL's RAND() generator, so that `ORDER BY rand()` picks what the site's
// server picks for the same rand_seed1/rand_seed2.
#pragma once

#include <cstdint>

namespace zentaro::dedecms::site {

class MysqlRand {
public:
    MysqlRand() = default;
    // As `SET rand_seed1=…, rand_seed2=…` leaves the session's generator.
    MysqlRand(std::uint32_t seed1, std::uint32_t seed2) : seed1_(seed1), seed2_(seed2) {}
    // RAND(N): the generator MySQL seeds from N.
    static MysqlRand FromSeed(std::int64_t n) {
        const auto value = static_cast<std::uint32_t>(n);
        MysqlRand generator;
        generator.seed1_ = static_cast<std::uint32_t>(value * 0x10001ull + 55555555ull) % kMax;
        generator.seed2_ = static_cast<std::uint32_t>(value * 0x10000001ull) % kMax;
        return generator;
    }
    double Next() {
        seed1_ = (seed1_ * 3 + seed2_) % kMax;
        seed2_ = (seed1_ + seed2_ + 33) % kMax;
        return static_cast<double>(seed1_) / static_cast<double>(kMax);
    }

private:
    static constexpr std::uint64_t kMax = 0x3FFFFFFFull;
    std::uint64_t seed1_ = 0, seed2_ = 0;
};

}  // namespace zentaro::dedecms::site
