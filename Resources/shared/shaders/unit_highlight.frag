// A glow around the frame's opaque pixels: full strength at the silhouette, fading out over
// u_borderWith texels, the inner colour over the innermost share of the silhouette's rim,
// and nothing over the unit itself. The sheet keeps room around each frame, and the search
// never leaves the frame's rectangle grown by the border.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;

uniform float pixelSizeX;
uniform float pixelSizeY;
uniform float delta;
uniform vec4 u_innerColor;
uniform vec2 u_bottomLeft;
uniform vec2 u_topRight;
uniform int u_borderWith;
uniform float u_innerBorderPerc;

const int kMaxBorder = 12;

float opacityAt(vec2 at)
{
    if (at.x < u_bottomLeft.x || at.y < u_bottomLeft.y || at.x > u_topRight.x || at.y > u_topRight.y) {
        return 0.0;
    }
    return texture2D(CC_Texture0, at).a;
}

void main()
{
    float own = opacityAt(v_texCoord);
    if (own > 0.5) {
        gl_FragColor = vec4(0.0);
        return;
    }
    float border = float(u_borderWith);
    float nearest = border + 1.0;
    for (int dy = -kMaxBorder; dy <= kMaxBorder; dy += 2) {
        for (int dx = -kMaxBorder; dx <= kMaxBorder; dx += 2) {
            float d = length(vec2(float(dx), float(dy)));
            if (d > border || d >= nearest) continue;
            vec2 at = v_texCoord + vec2(float(dx) * pixelSizeX, float(dy) * pixelSizeY);
            if (opacityAt(at) > 0.5) nearest = d;
        }
    }
    if (nearest > border) {
        gl_FragColor = vec4(0.0);
        return;
    }
    float strength = clamp(1.0 - nearest / max(border, 1.0), 0.0, 1.0) * clamp(delta, 0.0, 1.2);
    vec4 glow = v_color;
    if (nearest <= border * u_innerBorderPerc) glow = mix(glow, u_innerColor, u_innerColor.a);
    float alpha = clamp(glow.a * strength, 0.0, 1.0);
    gl_FragColor = vec4(glow.rgb * alpha, alpha);
}
