/* A pricing library other than the stand-in, for the tests that show which
 * pricing library ROVEZIZI loads: it gives the currency of every country and
 * refuses every product and feature with the text ANSWER, which names it. */
#include <stdio.h>
#include <string.h>

#define EXPORT __attribute__((visibility("default")))

EXPORT int getCurrencySymbols(const char* country, const char* language, char* currency,
                              char* thousands, char* decimal) {
    (void)country;
    (void)language;
    strcpy(currency, "EUR");
    strcpy(thousands, ".");
    strcpy(decimal, ",");
    return 1;
}

EXPORT int getProductHWMA_Price(const char* country, const char* pb, const char* unused,
                                const char* type, const char* model, const char* hwmaLevel,
                                const char* wsuLevel, char* hwmaPrice, int hwmaSize, char* wsuPrice,
                                int wsuSize, char* error, int errorSize) {
    (void)country, (void)pb, (void)unused, (void)type, (void)model, (void)hwmaLevel;
    (void)wsuLevel, (void)hwmaPrice, (void)hwmaSize, (void)wsuPrice, (void)wsuSize;
    snprintf(error, (size_t)errorSize, "%s", ANSWER);
    return -1;
}

EXPORT int getFeatureHWMA_Price(const char* country, const char* pb, const char* unused,
                                const char* type, const char* model, const char* features,
                                const char* level, char* price, int priceSize, char* error,
                                int errorSize) {
    (void)country, (void)pb, (void)unused, (void)type, (void)model, (void)features;
    (void)level, (void)price, (void)priceSize;
    snprintf(error, (size_t)errorSize, "%s", ANSWER);
    return -1;
}
