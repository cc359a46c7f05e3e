#ifndef CHARTGALLERY_H
#define CHARTGALLERY_H

#include <QString>

// Renders the EQ graph in a few typical states and saves each as a PNG in
// outDir (created if missing), for a person to look at:
//   chart_5bands_selected.png  five input bands, both cuts, band 3 selected
//   chart_bypass.png           the same block with the EQ bypassed
//   chart_31bands_lowcut.png   31 bands with a steep low cut near 20 Hz
//   chart_15bands_highcut.png  fifteen bands, the high-cut handle selected
//   chart_wide_31bands.png     31 bands and both cuts at 1900 x 300
//   chart_wide_drag1..3.png    band 16 of it dragged in three steps
//   chart_wide_dropped.png     after the drag, nothing selected
// Failures to write are reported on the debug log.
void renderChartGallery(const QString &outDir);

#endif // CHARTGALLERY_H
