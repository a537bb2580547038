// The simple highlight: the frame's silhouette grown by four samples at the border width,
// in the sprite colour, pulsing with delta; nothing over the unit itself.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;

uniform float pixelSizeX;
uniform float pixelSizeY;
uniform float delta;
uniform vec2 u_bottomLeft;
uniform vec2 u_topRight;
uniform int u_borderWith;

float opacityAt(vec2 at)
{
    vec2 inside = step(u_bottomLeft, at) * step(at, u_topRight);
    return texture2D(CC_Texture0, at).a * inside.x * inside.y;
}

void main()
{
    if (opacityAt(v_texCoord) > 0.5) {
        gl_FragColor = vec4(0.0);
        return;
    }
    vec2 step1 = vec2(pixelSizeX, pixelSizeY) * float(u_borderWith) * 0.5;
    float near = max(max(opacityAt(v_texCoord + vec2(step1.x, 0.0)), opacityAt(v_texCoord - vec2(step1.x, 0.0))),
                     max(opacityAt(v_texCoord + vec2(0.0, step1.y)), opacityAt(v_texCoord - vec2(0.0, step1.y))));
    float alpha = clamp(near * v_color.a * clamp(delta, 0.0, 1.0), 0.0, 1.0);
    gl_FragColor = vec4(v_color.rgb * alpha, alpha);
}
