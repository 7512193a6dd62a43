/* The same moist-air states through the C version of psychrolib
 * (CalcPsychrometricsFromRelHum: humidity ratio, wet bulb, dew point, vapour
 * pressure, enthalpy, volume, degree of saturation), in a plain loop over N
 * states on T threads: psychrolib's best case, without reading or writing a
 * file.  Built by bench/batch_side_by_side.py with psychrolib's own source,
 * never into the programs.  The states are those of
 * bench/moist_air_state_loop.cpp.  Prints one line:
 *     states threads wall_s cpu_s
 *
 *     psychrolib_states [STATES] [THREADS]
 *
 * With "28": the 28 side-by-side states of bench/moistair_bench.cpp and
 * bench/psychrolib_side_by_side.js, the same three tasks as there (a state:
 * saturation pressure, humidity ratio, wet bulb, dew point; the wet bulb
 * alone; the dew point alone), the median of 5 repetitions of the mean time
 * of one state, ns:
 *     state_from_rh wet_bulb dew_point
 */
#define _POSIX_C_SOURCE 200809L
#include <math.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

#include "psychrolib.h"

static size_t states;
static double *P, *T, *RH, *h;
static atomic_size_t next_state;
enum { block = 1024 };

static double fraction(double x) { return x - floor(x); }

static double seconds(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

static double cpu_seconds(void) {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return (double)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * (double)(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

static void* work(void* unused) {
    (void)unused;
    for (size_t start; (start = atomic_fetch_add(&next_state, block)) < states;) {
        const size_t end = start + block < states ? start + block : states;
        for (size_t i = start; i < end; ++i) {
            double w, Twet, Tdew, pv, enthalpy, volume, saturation;
            CalcPsychrometricsFromRelHum(T[i], RH[i] / 100.0, P[i], &w, &Twet, &Tdew, &pv, &enthalpy, &volume,
                                         &saturation);
            h[i] = enthalpy;
        }
    }
    return NULL;
}

/* The 28 states: dry bulbs -10 to 50 °C, each at 10, 40, 70 and 100 %, 101325 Pa. */
static double side_T[28], side_RH[28], side_w[28], sink;
static const double side_P = 101325.0;

static void state_from_rh(int i) {
    sink += GetSatVapPres(side_T[i]);
    const double w = GetHumRatioFromRelHum(side_T[i], side_RH[i], side_P);
    sink += GetTWetBulbFromHumRatio(side_T[i], w, side_P);
    sink += GetTDewPointFromHumRatio(side_T[i], w, side_P);
}
static void wet_bulb(int i) { sink += GetTWetBulbFromHumRatio(side_T[i], side_w[i], side_P); }
static void dew_point(int i) { sink += GetTDewPointFromHumRatio(side_T[i], side_w[i], side_P); }

static int by_value(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double median_ns(void (*task)(int)) {
    enum { rounds = 20000, repetitions = 5 };
    double means[repetitions];
    for (int k = 0; k < repetitions; ++k) {
        const double start = seconds(CLOCK_MONOTONIC);
        for (int r = 0; r < rounds; ++r)
            for (int i = 0; i < 28; ++i) task(i);
        means[k] = 1e9 * (seconds(CLOCK_MONOTONIC) - start) / (rounds * 28.0);
    }
    qsort(means, repetitions, sizeof means[0], by_value);
    return means[repetitions / 2];
}

static int side_by_side(void) {
    SetUnitSystem(SI);
    const double temperatures[] = {-10, 0, 10, 20, 30, 40, 50}, humidities[] = {10, 40, 70, 100};
    for (int t = 0; t < 7; ++t)
        for (int h = 0; h < 4; ++h) {
            side_T[4 * t + h] = temperatures[t];
            side_RH[4 * t + h] = humidities[h] / 100.0;
            side_w[4 * t + h] = GetHumRatioFromRelHum(temperatures[t], humidities[h] / 100.0, side_P);
        }
    printf("%.1f %.1f %.1f\n", median_ns(state_from_rh), median_ns(wet_bulb), median_ns(dew_point));
    fprintf(stderr, "psychrolib_states: checksum %.17g\n", sink);
    return 0;
}

int main(int argc, char* argv[]) {
    if (argc > 1 && argv[1][0] == '2' && argv[1][1] == '8' && argv[1][2] == 0) return side_by_side();
    states = argc > 1 ? strtoull(argv[1], NULL, 10) : 1000000;
    const unsigned threads = argc > 2 ? (unsigned)strtoul(argv[2], NULL, 10) : 1;
    P = malloc(states * sizeof *P);
    T = malloc(states * sizeof *T);
    RH = malloc(states * sizeof *RH);
    h = malloc(states * sizeof *h);
    for (size_t i = 0; i < states; ++i) {
        const double k = (double)i;
        P[i] = 80000.0 + 30000.0 * fraction(k * 0.6180339887498949);
        T[i] = -20.0 + 70.0 * fraction(k * 0.4142135623730951);
        RH[i] = 1.0 + 99.0 * fraction(k * 0.7320508075688772);
    }
    SetUnitSystem(SI);
    pthread_t* pool = malloc(threads * sizeof *pool);
    const double cpu_before = cpu_seconds(), start = seconds(CLOCK_MONOTONIC);
    for (unsigned t = 1; t < threads; ++t) pthread_create(&pool[t], NULL, work, NULL);
    work(NULL);
    for (unsigned t = 1; t < threads; ++t) pthread_join(pool[t], NULL);
    const double wall = seconds(CLOCK_MONOTONIC) - start, cpu = cpu_seconds() - cpu_before;
    double sum = 0.0;
    for (size_t i = 0; i < states; ++i) sum += h[i];
    printf("%zu %u %.6f %.6f\n", states, threads, wall, cpu);
    fprintf(stderr, "psychrolib_states: sum of h %.17g\n", sum);
    return 0;
}
