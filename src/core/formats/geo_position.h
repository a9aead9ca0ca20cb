#pragma once

#include <QString>

#include <optional>

namespace velor {

// A place on the earth in decimal degrees: latitude -90 (south) to 90, longitude -180 (west) to 180.
struct GeoPoint {
    double lat = 0;
    double lon = 0;
};

// The centre of a Maidenhead locator of 4, 6 or 8 characters ("FN42", "FN42ki", "FN42ki37"), in either
// case; nullopt for any other text.
std::optional<GeoPoint> LocatorCentre(const QString &locator);

// A place as a person gives it: "latitude,longitude" in decimal degrees ("42.36,-71.06", spaces allowed
// around the numbers) or a Maidenhead locator; nullopt for any other text or a number out of range.
std::optional<GeoPoint> ParseGeoPoint(const QString &text);

// The great-circle distance between two places in km, on a sphere of the earth's mean radius.
double GreatCircleKm(const GeoPoint &a, const GeoPoint &b);

} // namespace velor
