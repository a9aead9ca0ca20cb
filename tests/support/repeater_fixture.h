#pragma once

// A small repeater directory in the public directory's JSON export form, around Boston (42.3601,
// -71.0589), with one case per entry. Numbers are written as strings in some entries and as numbers in
// others, some entries leave fields out, one carries fields the reader does not know, and one result is
// not an entry at all.
//
//  #  callsign  what it shows                                  km from Boston
//  1  W1AAA     a plain repeater, numbers as strings, PL only    0
//  2  W1BBB     numbers as numbers, DCS both ways, 12.5 kHz      4.4
//  3  W1CCC     off the air                                      6.6
//  4  W1DDD     digital only (DMR, no FM)                        2.1
//  5  W1EEE     FM and System Fusion, carrier squelch            19.4
//  6  W1FFF     220 MHz: outside every band of the radio         5.6
//  7  W0GGG     far away (Denver)                                2841
//  8  W1HHH     closed                                           8.3
//  9  W1III     only Frequency and Callsign                      (no position)
// 10  W1JJJ     a DCS code the radio does not have               4.1
// 11  W1KKK     PL "123", TSQ DCS, 25 kHz, an unknown field      31.0
// 12  W1LLL     status Unknown                                   0.1
// 13  3D2AA     Fiji, beside the antimeridian; input 0           (15 000)
// 14  W1NNN     just south-west of the corner of square FN42     87.4
// 15  -         a result that is not an object

namespace velor::test {

inline const char kRepeaterDirectoryJson[] = R"json({
  "count": "15",
  "results": [
    {"State ID": "25", "Rptr ID": "1", "Frequency": "146.94000", "Input Freq": "146.34000", "PL": "100.0",
     "TSQ": "", "Nearest City": "Boston", "Landmark": "Prudential", "Lat": "42.3601", "Long": "-71.0589",
     "Callsign": "W1AAA", "Use": "OPEN", "Operational Status": "On-air", "FM Analog": "Yes", "DMR": "No",
     "D-Star": "No", "System Fusion": "No", "Notes": "Net Tuesdays"},
    {"Frequency": 449.925, "Input Freq": 444.925, "PL": "D023", "TSQ": "D023", "Nearest City": "Cambridge",
     "Landmark": "", "Lat": 42.3736, "Long": -71.1097, "Callsign": "W1BBB", "Use": "OPEN",
     "Operational Status": "On-air", "FM Analog": "Yes", "FM Bandwidth": "12.5 kHz", "DMR": "No",
     "D-Star": "No", "System Fusion": "No", "Notes": ""},
    {"Frequency": "147.00000", "Input Freq": "147.60000", "PL": "", "TSQ": "", "Nearest City": "Revere",
     "Lat": "42.40", "Long": "-71.00", "Callsign": "W1CCC", "Use": "OPEN", "Operational Status": "Off-air",
     "FM Analog": "Yes"},
    {"Frequency": "442.00000", "Input Freq": "447.00000", "PL": "", "TSQ": "", "Nearest City": "Brookline",
     "Lat": "42.35", "Long": "-71.08", "Callsign": "W1DDD", "Use": "OPEN", "Operational Status": "On-air",
     "FM Analog": "No", "DMR": "Yes", "D-Star": "No", "System Fusion": "No"},
    {"Frequency": "145.23000", "Input Freq": "144.63000", "PL": "CSQ", "TSQ": "", "Nearest City": "Reading",
     "Lat": "42.50", "Long": "-71.20", "Callsign": "W1EEE", "Use": "OPEN", "Operational Status": "On-air",
     "FM Analog": "Yes", "DMR": "No", "System Fusion": "Yes"},
    {"Frequency": "224.94000", "Input Freq": "223.34000", "PL": "103.5", "TSQ": "", "Nearest City": "Medford",
     "Lat": "42.40", "Long": "-71.10", "Callsign": "W1FFF", "Use": "OPEN", "Operational Status": "On-air",
     "FM Analog": "Yes"},
    {"Frequency": "146.88000", "Input Freq": "146.28000", "PL": "88.5", "TSQ": "", "Nearest City": "Denver",
     "Lat": "39.7392", "Long": "-104.9903", "Callsign": "W0GGG", "Use": "OPEN",
     "Operational Status": "On-air", "FM Analog": "Yes"},
    {"Frequency": "146.70000", "Input Freq": "146.10000", "PL": "", "TSQ": "", "Nearest City": "Quincy",
     "Lat": "42.30", "Long": "-71.00", "Callsign": "W1HHH", "Use": "CLOSED", "Operational Status": "On-air",
     "FM Analog": "Yes"},
    {"Frequency": "147.12000", "Callsign": "W1III"},
    {"Frequency": "147.18000", "Input Freq": "147.78000", "PL": "D999", "TSQ": "", "Nearest City": "Dorchester",
     "Lat": "42.33", "Long": "-71.03", "Callsign": "W1JJJ", "Use": "OPEN", "Operational Status": "On-air",
     "FM Analog": "Yes"},
    {"Frequency": "145.4900", "Input Freq": "144.8900", "PL": "123", "TSQ": "D754N", "Nearest City": "Natick",
     "Lat": "42.28", "Long": "-71.42", "Callsign": "W1KKK", "Use": "OPEN", "Operational Status": "On-air",
     "FM Analog": "Yes", "FM Bandwidth": "25 kHz", "Linked": {"to": ["W1AAA"], "since": 2019}},
    {"Frequency": "147.27000", "Input Freq": "147.87000", "PL": "", "TSQ": "", "Nearest City": "Boston",
     "Lat": "42.36", "Long": "-71.06", "Callsign": "W1LLL", "Use": "OPEN", "Operational Status": "Unknown",
     "FM Analog": "Yes"},
    {"Frequency": "146.70000", "Input Freq": "0", "PL": "67.0", "TSQ": "", "Nearest City": "Taveuni",
     "Lat": "-17.70", "Long": "179.99", "Callsign": "3D2AA", "Use": "OPEN", "Operational Status": "On-air",
     "FM Analog": "Yes"},
    {"Frequency": "147.03000", "Input Freq": "147.63000", "PL": "D411R", "TSQ": "", "Nearest City": "Agawam",
     "Lat": "41.999", "Long": "-72.001", "Callsign": "W1NNN", "Use": "OPEN", "Operational Status": "On-air",
     "FM Analog": "Yes"},
    "not an entry"
  ]
})json";

} // namespace velor::test
