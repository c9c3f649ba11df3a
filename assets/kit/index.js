// The whole kit under one import. assets/README.md is its guide.
export * from './buttons.js';
export * from './effects.js';
export * from './emoji.js';
export * from './font.js';
export * from './jobs.js';
export * from './lettering.js';
export * from './motion.js';
export * from './palette.js';
export * from './panels.js';
export * from './particles.js';
export * from './plist.js';
export * from './svg.js';
export * from './treasure.js';
