#pragma once

// Arc arithmetic on the ellipse x = a·cos t, y = b·sin t (t in radians).

// Parameter angle t (radians) of the point that lies in the direction theta (degrees)
// from the centre.
double fx(double a, double b, double theta);
// Length of the arc from parameter t1 to parameter t2.
double CaculateEllipseArc(double a, double b, double t1, double t2, double eps);
// Writes to *out the parameter at which the arc from t1 reaches length s.
void CaculateArcToaf2(double a, double b, double s, double t1, double t2, double* out, double eps);
