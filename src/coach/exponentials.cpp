#include "coach/exponentials.h"

#include <array>
#include <bit>
#include <limits>

namespace el {
namespace {

// A number kept as the sum of two doubles, the second below the last place
// of the first: the logarithm and the exponent of a power carry that many
// more bits, so that the power is as exact as the exponential.
struct Sum {
  double high;
  double low;
};

// a + b, exactly.
Sum AddExactly(double a, double b) {
  const double sum = a + b;
  const double bPart = sum - a;
  return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// What a * b loses when rounded to product: the halves of 26 bits each
// multiply exactly.
double ProductError(double a, double b, double product) {
  constexpr double kSplitter = 134217729;  // 2^27 + 1
  const auto split = [](double x) {
    const double t = kSplitter * x;
    const double high = t - (t - x);
    return Sum{high, x - high};
  };
  const Sum sa = split(a);
  const Sum sb = split(b);
  return ((sa.high * sb.high - product) + sa.high * sb.low + sa.low * sb.high) + sa.low * sb.low;
}

// ln 2 in two parts; the first ends in 21 zero bits, so its product with a
// whole number below 2^21 is exact.
constexpr double kLn2High = 0x1.62e42feep-1;
constexpr double kLn2Low = 0x1.a39ef35793c76p-33;
constexpr double kLargestExp = 709.782712893384;  // ln of the largest double
constexpr double kSmallestExp = -745.2;           // below it e^x rounds to 0

constexpr std::uint64_t kMantissaBits = (std::uint64_t{1} << 52) - 1;
constexpr int kExponentBias = 1023;

// 2^k for the k of a normal double, -1022 to 1023.
double TwoTo(int k) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(k + kExponentBias) << 52);
}

// 2^(j/64) for j from 0 to 63, to 106 bits in two parts: taken from 60
// digits of e^(j ln 2 / 64), the nearest double and what is left of it.
constexpr std::array<Sum, 64> kSixtyFourths = {{
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.1429aaea92de0p+0, -0x1.32fbf9af1369ep-54},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.486a2b5c13cd0p+0, 0x1.3c1a3b69062f0p-56},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6623882552225p+0, -0x1.bb60987591c34p-54},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.97d829fde4e50p+0, -0x1.d185b7c1b85d1p-54},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.da9e603db3285p+0, 0x1.c2300696db532p-54},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6b0p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55},
}};

// e^(x + xLow). x = (64 k + j) ln 2 / 64 + r with |r| at most ln 2 / 128,
// so e^x = 2^k 2^(j/64) e^r, and e^r - 1 is its series to r^6, whose next
// term is below the last place.
double ExpOfSum(double x, double xLow) {
  if (x != x) return x;
  if (x > kLargestExp) return std::numeric_limits<double>::infinity();
  if (x < kSmallestExp) return 0;
  constexpr double kStepsPerUnit = 92.332482616893656;  // 64 / ln 2
  constexpr double kRounder = 0x1.8p52;  // added and taken off, rounds to a whole number
  const double steps = (x * kStepsPerUnit + kRounder) - kRounder;
  const double r = (x - steps * (kLn2High / 64)) - (steps * (kLn2Low / 64) - xLow);
  const double r2 = r * r;
  const double expM1 =
      r + r2 * ((1.0 / 2 + r * (1.0 / 6)) + r2 * ((1.0 / 24 + r * (1.0 / 120)) + r2 * (1.0 / 720)));
  const int n = static_cast<int>(steps);
  const Sum& t = kSixtyFourths[static_cast<std::size_t>(n & 63)];
  const double scaled = t.high + (t.low + t.high * expM1);
  const int k = n >> 6;
  // 2^k in two steps where it is not a normal double on its own.
  if (k < -1022) return scaled * TwoTo(k + 64) * TwoTo(-64);
  if (k > 1023) return scaled * TwoTo(k - 1) * 2;
  return scaled * TwoTo(k);
}

// For c = 1 + (j + 1/2) / 64, j from 0 to 63: 1 / c as the nearest double,
// and ln c to 106 bits in two parts, taken from 60 digits.
struct LogStep {
  double inverse;
  Sum log;
};
constexpr std::array<LogStep, 64> kLogSteps = {{
    {0x1.fc07f01fc07f0p-1, {0x1.fe02a6b106789p-8, -0x1.e44b7e3711ebfp-67}},
    {0x1.f44659e4a4271p-1, {0x1.7b91b07d5b11bp-6, -0x1.5b602ace3a510p-60}},
    {0x1.ecc07b301ecc0p-1, {0x1.39e87b9febd60p-5, -0x1.5bfa937f551bbp-59}},
    {0x1.e573ac901e574p-1, {0x1.b42dd711971bfp-5, -0x1.eb9759c130499p-60}},
    {0x1.de5d6e3f8868ap-1, {0x1.16536eea37ae1p-4, -0x1.79da3e8c22cdap-60}},
    {0x1.d77b654b82c34p-1, {0x1.51b073f06183fp-4, 0x1.a49e39a1a8be4p-58}},
    {0x1.d0cb58f6ec074p-1, {0x1.8c345d6319b21p-4, -0x1.4a697ab3424a9p-61}},
    {0x1.ca4b3055ee191p-1, {0x1.c5e548f5bc743p-4, 0x1.5d617ef8161b1p-60}},
    {0x1.c3f8f01c3f8f0p-1, {0x1.fec9131dbeabbp-4, -0x1.5746b9981b36cp-58}},
    {0x1.bdd2b899406f7p-1, {0x1.1b72ad52f67a0p-3, 0x1.483023472cd74p-58}},
    {0x1.b7d6c3dda338bp-1, {0x1.371fc201e8f74p-3, 0x1.de6cb62af18a0p-58}},
    {0x1.b2036406c80d9p-1, {0x1.526e5e3a1b438p-3, -0x1.746ff8a470d3ap-57}},
    {0x1.ac5701ac5701bp-1, {0x1.6d60fe719d21dp-3, -0x1.caae268ecd179p-57}},
    {0x1.a6d01a6d01a6dp-1, {0x1.87fa06520c911p-3, -0x1.bf7fdbfa08d9ap-57}},
    {0x1.a16d3f97a4b02p-1, {0x1.a23bc1fe2b563p-3, 0x1.93711b07a998cp-59}},
    {0x1.9c2d14ee4a102p-1, {0x1.bc286742d8cd6p-3, 0x1.4fce744870f55p-58}},
    {0x1.970e4f80cb872p-1, {0x1.d5c216b4fbb91p-3, 0x1.6e443597e4d40p-57}},
    {0x1.920fb49d0e229p-1, {0x1.ef0adcbdc5936p-3, 0x1.48637950dc20dp-57}},
    {0x1.8d3018d3018d3p-1, {0x1.0402594b4d041p-2, -0x1.28ec217a5022dp-57}},
    {0x1.886e5f0abb04ap-1, {0x1.1058bf9ae4ad5p-2, 0x1.89fa0ab4cb31dp-58}},
    {0x1.83c977ab2beddp-1, {0x1.1c898c16999fbp-2, -0x1.0e5c62aff1c44p-60}},
    {0x1.7f405fd017f40p-1, {0x1.2895a13de86a3p-2, 0x1.7ad24c13f040ep-56}},
    {0x1.7ad2208e0ecc3p-1, {0x1.347dd9a987d55p-2, -0x1.4dd4c580919f8p-57}},
    {0x1.767dce434a9b1p-1, {0x1.404308686a7e4p-2, -0x1.0bcfb6082ce6dp-56}},
    {0x1.724287f46debcp-1, {0x1.4be5f957778a1p-2, -0x1.259b35b04813dp-57}},
    {0x1.6e1f76b4337c7p-1, {0x1.5767717455a6cp-2, 0x1.526adb283660cp-56}},
    {0x1.6a13cd1537290p-1, {0x1.62c82f2b9c795p-2, 0x1.7b7af915300e5p-57}},
    {0x1.661ec6a5122f9p-1, {0x1.6e08eaa2ba1e4p-2, -0x1.cfb1b39ca3a0fp-56}},
    {0x1.623fa77016240p-1, {0x1.792a55fdd47a2p-2, 0x1.f057691fe9ed7p-56}},
    {0x1.5e75bb8d015e7p-1, {0x1.842d1da1e8b17p-2, 0x1.24ec519784676p-56}},
    {0x1.5ac056b015ac0p-1, {0x1.8f11e873662c7p-2, 0x1.f85da755a61a3p-56}},
    {0x1.571ed3c506b3ap-1, {0x1.99d958117e08bp-2, -0x1.a2b6889dc3e72p-57}},
    {0x1.5390948f40febp-1, {0x1.a484090e5bb0ap-2, 0x1.5fe535b875a75p-57}},
    {0x1.5015015015015p-1, {0x1.af1293247786bp-2, 0x1.133844a15dc28p-58}},
    {0x1.4cab88725af6ep-1, {0x1.b9858969310fbp-2, 0x1.663ec53e23bc4p-56}},
    {0x1.49539e3b2d067p-1, {0x1.c3dd7a7cdad4dp-2, 0x1.cecf052dea69bp-56}},
    {0x1.460cbc7f5cf9ap-1, {0x1.ce1af0b85f3ebp-2, 0x1.edf4af2ab4267p-56}},
    {0x1.42d6625d51f87p-1, {0x1.d83e7258a2f3ep-2, 0x1.41456e8bb2511p-56}},
    {0x1.3fb013fb013fbp-1, {0x1.e24881a7c6c26p-2, 0x1.cbd8f45954a46p-58}},
    {0x1.3c995a47babe7p-1, {0x1.ec399d2468cc0p-2, 0x1.75cee53f35397p-58}},
    {0x1.3991c2c187f63p-1, {0x1.f6123fa7028acp-2, 0x1.8515b0f2db341p-56}},
    {0x1.3698df3de0748p-1, {0x1.ffd2e0857f498p-2, 0x1.565f40d9321afp-56}},
    {0x1.33ae45b57bcb2p-1, {0x1.04bdf9da926d2p-1, 0x1.97f304022c9dfp-55}},
    {0x1.30d190130d190p-1, {0x1.0986f4f573521p-1, -0x1.1b8095ac02f01p-55}},
    {0x1.2e025c04b8097p-1, {0x1.0e44985d1cc8cp-1, -0x1.22a3442d2d384p-58}},
    {0x1.2b404ad012b40p-1, {0x1.12f719593efbcp-1, 0x1.4c048c671f435p-55}},
    {0x1.288b01288b013p-1, {0x1.179eabbd899a1p-1, -0x1.00e7c6417e0b4p-55}},
    {0x1.25e22708092f1p-1, {0x1.1c3b81f713c25p-1, -0x1.0dac1c4c810e9p-55}},
    {0x1.23456789abcdfp-1, {0x1.20cdcd192ab6ep-1, -0x1.b2bf0bc229014p-55}},
    {0x1.20b470c67c0d9p-1, {0x1.2555bce98f7cbp-1, 0x1.e021d6d6881e7p-56}},
    {0x1.1e2ef3b3fb874p-1, {0x1.29d37fec2b08bp-1, -0x1.bd1949a2d1982p-56}},
    {0x1.1bb4a4046ed29p-1, {0x1.2e47436e40268p-1, 0x1.0150861a4886bp-55}},
    {0x1.19453808ca29cp-1, {0x1.32b1339121d71p-1, 0x1.902ab5b3d916bp-56}},
    {0x1.16e0689427379p-1, {0x1.37117b54747b6p-1, -0x1.d117edbdd9103p-56}},
    {0x1.1485f0e0acd3bp-1, {0x1.3b68449fffc23p-1, -0x1.41c484f9e9b26p-55}},
    {0x1.12358e75d3033p-1, {0x1.3fb5b84d16f42p-1, 0x1.6d3a754172aefp-55}},
    {0x1.0fef010fef011p-1, {0x1.43f9fe2f9ce67p-1, 0x1.e9c9ee6d83b86p-55}},
    {0x1.0db20a88f4696p-1, {0x1.48353d1ea88dfp-1, 0x1.cf57a2ecc07f4p-55}},
    {0x1.0b7e6ec259dc8p-1, {0x1.4c679afccee3ap-1, -0x1.3a5c4c8b39e41p-55}},
    {0x1.0953f39010954p-1, {0x1.50913cc01686bp-1, 0x1.2f2ce96c2d5b1p-55}},
    {0x1.073260a47f7c6p-1, {0x1.54b2467999498p-1, -0x1.5baaf5d2f09f4p-55}},
    {0x1.05197f7d73404p-1, {0x1.58cadb5cd7989p-1, 0x1.849792ec98458p-56}},
    {0x1.03091b51f5e1ap-1, {0x1.5cdb1dc6c1765p-1, -0x1.cc2470e8a3df4p-55}},
    {0x1.0101010101010p-1, {0x1.60e32f44788d9p-1, -0x1.ac1bb52fa589bp-56}},
}};

// ln x for a positive, finite x, in two parts within about 2^-59 of it.
// x = m 2^e with m from 1 to 2, and m = c (1 + r) for the c of m's first
// six bits: ln x = e ln 2 + ln c + ln(1 + r), |r| below 1/128, the last by
// its series to r^8, whose next term is below 2^-66. r itself is rounded
// once, which is what the 2^-59 are.
Sum Log(double x) {
  int e = 0;
  if (x < std::numeric_limits<double>::min()) {  // subnormal: made normal first
    x *= TwoTo(54);
    e = -54;
  }
  const auto bits = std::bit_cast<std::uint64_t>(x);
  e += static_cast<int>(bits >> 52) - kExponentBias;
  const double m = std::bit_cast<double>((bits & kMantissaBits) |
                                         (static_cast<std::uint64_t>(kExponentBias) << 52));
  const auto j = static_cast<std::size_t>((bits >> 46) & 63);
  const LogStep& step = kLogSteps[j];
  const double c = 1 + (static_cast<double>(j) + 0.5) / 64;
  const double r = (m - c) * step.inverse;  // m - c is exact
  const double r2 = r * r;
  const double log1pTail =  // ln(1 + r) - r
      r2 *
      ((-1.0 / 2 + r * (1.0 / 3)) +
       r2 * ((-1.0 / 4 + r * (1.0 / 5)) + r2 * ((-1.0 / 6 + r * (1.0 / 7)) + r2 * (-1.0 / 8))));
  const Sum first = AddExactly(e * kLn2High, step.log.high);
  const Sum second = AddExactly(first.high, r);
  const double low = first.low + second.low + (e * kLn2Low + step.log.low + log1pTail);
  const double high = second.high + low;
  return {high, low - (high - second.high)};
}

}  // namespace

double Exp(double x) {
  return ExpOfSum(x, 0);
}

double Pow(double base, double exponent) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (exponent == 0 || base == 1) return 1;
  if (!(base >= 0) || exponent != exponent) return std::numeric_limits<double>::quiet_NaN();
  if (base == 0) return exponent < 0 ? kInfinity : 0;
  if (base == kInfinity) return exponent < 0 ? 0 : kInfinity;
  const Sum log = Log(base);
  const double high = exponent * log.high;
  return ExpOfSum(high, ProductError(exponent, log.high, high) + exponent * log.low);
}

std::int64_t RoundWithin(double x, std::int64_t lowest, std::int64_t highest) {
  if (!(x >= static_cast<double>(lowest))) return lowest;
  if (x >= static_cast<double>(highest)) return highest;
  // The whole part and the fraction, both exact: a half added to x could
  // round up a fraction just below one half.
  const auto whole = static_cast<std::int64_t>(x);
  return x - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

}  // namespace el
