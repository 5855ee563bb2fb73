#pragma once
// The pair measured in every iteration of a benchmark against the bare screen: what is
// measured, then the screen filled and flipped, each timed on its own. The counters
// <name>_us and LeererSchirm_us are their means, Verhaeltnis the first over the second;
// `hoechstens` keeps the longest single measurement.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

struct PAARMESSUNG {
  using UHR = std::chrono::steady_clock;
  std::chrono::duration<double, std::micro> zeit{0}, leer{0}, hoechstens{0};

  template <class WAS>
  void Miss(WAS&& was, SDL_Surface* schirm) {
    auto a = UHR::now();
    was();
    auto b = UHR::now();
    SDL_FillRect(schirm, nullptr, 0);
    SDL_Flip(schirm);
    auto c = UHR::now();
    zeit += b - a;
    leer += c - b;
    if (b - a > hoechstens) hoechstens = b - a;
  }
  void Melde(benchmark::State& state, const std::string& name) const {
    const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    state.counters[name + "_us"] = zeit.count() / n;
    state.counters["LeererSchirm_us"] = leer.count() / n;
    state.counters["Verhaeltnis"] = leer.count() > 0 ? zeit.count() / leer.count() : 0;
  }
};
