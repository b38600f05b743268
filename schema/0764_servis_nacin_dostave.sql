-- Delivery methods are picked by mark and name on the work order.
ALTER TABLE ProizvodnjaPeriodiDostave ADD COLUMN IF NOT EXISTS Oznaka citext;
