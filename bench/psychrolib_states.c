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

int main(int argc, char* argv[]) {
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
