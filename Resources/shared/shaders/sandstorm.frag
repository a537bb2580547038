// Sandstorm: the sand colour in streaks that drift over the map; clear ground stays clear.
precision mediump float;

varying vec4 v_color;
varying vec2 v_noiseCoord;

uniform vec4 u_shift;
uniform float u_scale;

void main()
{
    vec2 at = v_noiseCoord * u_scale;
    float a = texture2D(CC_Texture0, at + u_shift.xy).r;
    float b = texture2D(CC_Texture0, at * 0.6 + u_shift.wz).r;
    float streak = 0.5 * (a + b);
    vec3 sand = v_color.rgb * (0.85 + 0.3 * streak);
    gl_FragColor = vec4(clamp(sand, 0.0, 1.0), clamp(v_color.a * (0.7 + 0.6 * streak), 0.0, 1.0));
}
