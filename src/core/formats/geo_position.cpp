#include "core/formats/geo_position.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace velor {

namespace {
constexpr double kEarthRadiusKm = 6371.0088; // the mean radius
constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}
} // namespace

std::optional<GeoPoint> LocatorCentre(const QString &locator) {
    // Field (two letters A-R: 20 x 10 degrees), square (two digits: 2 x 1 degrees), subsquare (two
    // letters A-X: 5 x 2.5 minutes), extended square (two digits: 30 x 15 seconds).
    static const QRegularExpression form(QStringLiteral("^[A-R]{2}[0-9]{2}(?:[A-X]{2}(?:[0-9]{2})?)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString t = locator.trimmed().toUpper();
    if (!form.match(t).hasMatch())
        return std::nullopt;
    const auto at = [&t](int i, char base) { return double(t[i].unicode() - base); };
    double lonSize = 20, latSize = 10;
    double lon = -180 + at(0, 'A') * lonSize;
    double lat = -90 + at(1, 'A') * latSize;
    lonSize /= 10, latSize /= 10;
    lon += at(2, '0') * lonSize;
    lat += at(3, '0') * latSize;
    if (t.size() >= 6) {
        lonSize /= 24, latSize /= 24;
        lon += at(4, 'A') * lonSize;
        lat += at(5, 'A') * latSize;
    }
    if (t.size() == 8) {
        lonSize /= 10, latSize /= 10;
        lon += at(6, '0') * lonSize;
        lat += at(7, '0') * latSize;
    }
    return GeoPoint{lat + latSize / 2, lon + lonSize / 2};
}

std::optional<GeoPoint> ParseGeoPoint(const QString &text) {
    if (const auto centre = LocatorCentre(text))
        return centre;
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    static const QRegularExpression number(QStringLiteral("^[+-]?(?:\\d{1,3}(?:\\.\\d*)?|\\.\\d+)$"));
    bool okLat = false, okLon = false;
    const QString latText = parts[0].trimmed(), lonText = parts[1].trimmed();
    if (!number.match(latText).hasMatch() || !number.match(lonText).hasMatch())
        return std::nullopt;
    const double lat = latText.toDouble(&okLat), lon = lonText.toDouble(&okLon);
    if (!okLat || !okLon || std::abs(lat) > 90 || std::abs(lon) > 180)
        return std::nullopt;
    return GeoPoint{lat, lon};
}

double GreatCircleKm(const GeoPoint &a, const GeoPoint &b) {
    // The haversine form: well-conditioned for short distances, and across the antimeridian as anywhere.
    const double dLat = Radians(b.lat - a.lat), dLon = Radians(b.lon - a.lon);
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(Radians(a.lat)) *
                                                                   std::cos(Radians(b.lat)) *
                                                                   std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadiusKm * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

} // namespace velor
