// The sprite in shades of grey: each pixel's luminance in all three channels, alpha kept, then
// tinted by the vertex colour as an ordinary sprite is.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;

void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(grey), texel.a) * v_color;
}
