/* What the add-ins need of a CAD program, in plain C. docs/host-interface.md tells how to bind it.
 *
 * The add-ins look for QvrGetCadHost among the exports of every module of their process, and call
 * the table on the thread that called m_main. All points are in world coordinates. */
#ifndef QVR_CAD_HOST_H
#define QVR_CAD_HOST_H

#include <stddef.h>
#include <stdint.h>

enum { kQvrCadHostVersion = 1 };

/* Kinds of element. The add-ins skip any other. */
enum { kQvrPoint = 1, kQvrLine = 2, kQvrArc = 4, kQvrSpline = 128 };

/* The mark of a line that runs into a rounded corner. */
enum { kQvrTransitionMark = 12 };

typedef struct QvrPoint {
  double x, y, z;
} QvrPoint;

/* The axes of a view, as unit vectors. A view has no origin of its own. */
typedef struct QvrView {
  QvrPoint x_axis, y_axis, z_axis;
} QvrView;

typedef struct QvrElement {
  int32_t kind;
  uint8_t reversed; /* not 0: the chain runs from `second` to `first` */
  uint8_t mark;
  QvrPoint first, second; /* the end points; a point has only `first` */

  /* Arcs only. A positive sweep, in radians, turns anticlockwise about the unit normal. */
  QvrPoint centre, normal;
  double radius, sweep;

  const void* entity; /* the host's own, for point_along */
} QvrElement;

typedef struct QvrChain {
  const QvrElement* elements;
  size_t element_count;
  int32_t closed;
} QvrChain;

typedef struct QvrCadHost {
  int32_t version; /* kQvrCadHostVersion */
  void* context;   /* the host's own; every operation gets it back */

  /* The user selects contours, or points and arcs. Both return the number of chains, 0 when the
   * user cancels. The chains stay the host's, and must last until the next of these two calls. */
  size_t (*pick_chains)(void* context, const char* prompt, const QvrChain** chains);
  size_t (*pick_points)(void* context, const char* prompt, const QvrChain** chains);

  /* The user names one position. Returns 0 when the user cancels. */
  int32_t (*pick_point)(void* context, const char* prompt, QvrPoint* point);

  void (*active_view)(void* context, QvrView* view);

  /* The point at a distance along an arc or a spline; at or beyond its length, the far end. */
  void (*point_along)(void* context, const QvrElement* element, double distance,
                      int32_t from_second_end, QvrPoint* point);
} QvrCadHost;

/* The type of the export QvrGetCadHost, which has C linkage. */
typedef const QvrCadHost* QvrGetCadHostFunction(void);

#endif
