// The overlay mesh: vertex colour from the tiles' visibility, noise laid out in map space.
precision highp float;

attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;

varying vec4 v_color;
varying vec2 v_noiseCoord;

void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_color = a_color;
    v_noiseCoord = a_texCoord;
}
