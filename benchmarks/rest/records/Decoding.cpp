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

    const double bare = MedianMilliseconds(
        21, [&] { benchmark::DoNotOptimize(nlohmann::ordered_json::parse(json.begin(), json.end())); });
    const double ours = MedianMilliseconds(21, [&] { benchmark::DoNotOptimize(Json::Read<List<JWTResponse>>(json)); });
    ReportFigure("decoding a 1 MB list of records, against a bare parse", ours / bare, 2, "x");
}
