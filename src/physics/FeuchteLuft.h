#pragma once
// Moist air properties.
//
// Pure, stateless functions; they never report an error. Units:
//   temperature Temp [°C], relative humidity Phi [%], moisture content X [g/kg]
//   (kg/kg only inside Enthalpie), pressure P [Pa], saturation pressure [Pa],
//   enthalpy [kJ per kg of dry air], density [kg dry air per m³ moist air].
//
// SaettFormel selects the saturation-pressure formula. Every caller in the
// program passes SaettFormel::Magnus.

enum class SaettFormel {
    Weit = 0,    // wide-range rational fit
    Potenz = 1,  // power law
    Magnus = 2,  // Magnus, over water and over ice
};

// Saturation vapour pressure of water [Pa]: over liquid water for Temp >= 0,
// over ice for Temp < 0. A value outside the enumerators (only a cast gives
// one) has no formula: 0.
double SaettDruck(SaettFormel formel, double Temp) noexcept;

// Specific enthalpy of moist air [kJ/kg dry air]; a moisture content above
// saturation counts as condensate (ice when Temp < 0.001 °C, water otherwise).
double Enthalpie(SaettFormel formel, double Temp, double X, double P) noexcept;

// r = P / SaettDruck(formel, Temp); a ratio below 1.01 is replaced by 1.001.
double DruckVerh(SaettFormel formel, double Temp, double P) noexcept;

// Saturation moisture content [g/kg] = 622 / (r - 1).
double SaettFeuchte(SaettFormel formel, double Temp, double P) noexcept;

// Moisture content [g/kg] of air at Temp with relative humidity Phi [%],
// never above the saturation moisture content.
double FeuchteGehalt(SaettFormel formel, double Temp, double Phi, double P) noexcept;

// Relative humidity [%] of air at Temp with moisture content X [g/kg], at most 100.
double RelFeuchte(SaettFormel formel, double Temp, double X, double P) noexcept;

// Mass of dry air per m³ of moist air [kg/m³] at Temp, X [g/kg] and P [Pa].
double DichteTrocken(double Temp, double X, double P) noexcept;
