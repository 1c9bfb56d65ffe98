// Drawing the views: full redraws, single elements and the progress read-out.
// All drawing goes to the main window; nothing is drawn while it is none.
#pragma once
#include "toolkit/color.h"

struct vertex;
struct line;
struct poly;
struct object;

// Clears the view area and paints the current object and every overlay that
// is switched on, in a fixed order.
void redraw_view();
// Frees the redraw's copy of the screen positions (kept between redraws so a
// large object's redraw allocates nothing).
void release_redraw_copy();
// The rectangle in the current colour, in the gadget strip.
void draw_color_swatch();
// Long operations report the fraction done; exactly 1.0 ends the read-out.
void show_progress(double fraction);
// Single elements of the current object in the given colour; drawing in the
// background colour wipes them. Hidden elements and vertices outside the
// view are left out.
void draw_vertex_mark(vertex* v, ui_color color);
void draw_line_element(line* l, ui_color color);
void draw_poly_outline(poly* p, ui_color color);
// The selection box follows the vertex's selected flag, called after it
// changed: a selected vertex's box is shown, a deselected one's taken off.
// Boxes are inverted once per screen position (views/marks.cpp), so boxes of
// coinciding vertices stay while any of them is selected.
void draw_selection_box(vertex* v);
// An end of the distance tool that follows this vertex takes its position and
// stops following it (the vertex is about to be removed).
void distance_tool_release_vertex(const vertex* v);
