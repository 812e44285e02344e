/*
 * Compares Json::Read into typed records with nlohmann's bare parse of the same 7000 records, as a
 * ratio of their times.
 */
#include "Figure.h"
#include "rest/records/accounts/Login.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace Quorvane;
using namespace Quorvane::Veltaro::Api;

int main()
{
    List<JWTResponse> records;
    for (int id = 0; id < 7000; ++id)
        records.emplace_back(id, QString(20, 't'), List<QString>{"Subject"}, "de-DE", false, QString(20, 'r'));
    const QByteArray json = Json::Write(records);

    // In turns, so that both see the same heap and the same load.
    std::vector<double> ratios;
    for (int run = 0; run < 41; ++run) {
        const double bare =
            Milliseconds([&] { benchmark::DoNotOptimize(nlohmann::ordered_json::parse(json.begin(), json.end())); });
        // Divided pair by pair: 3 ms here after 2 ms for the bare parse gives 1.5. The figure is
        // the middle one of the 41 sorted ratios, at index 20.
        ratios.push_back(Milliseconds([&] { benchmark::DoNotOptimize(Json::Read<List<JWTResponse>>(json)); }) / bare);
    }
    ReportFigure("decoding a 1 MB list of records, against a bare parse", Percentile(ratios, 50), 2, "x");
}
