// Fog: the vertex shade, its alpha stirred by two layers of noise drifting against each other.
// Where the ground is visible the alpha is 0 and stays 0.
precision mediump float;

varying vec4 v_color;
varying vec2 v_noiseCoord;

uniform vec4 u_shift;
uniform float u_scale;

void main()
{
    vec2 at = v_noiseCoord * u_scale;
    float a = texture2D(CC_Texture0, at + u_shift.xy).r;
    float b = texture2D(CC_Texture0, at * 1.7 + u_shift.zw).r;
    float stir = 0.85 + 0.3 * (a + b - 1.0);
    gl_FragColor = vec4(v_color.rgb, clamp(v_color.a * stir, 0.0, 1.0));
}
