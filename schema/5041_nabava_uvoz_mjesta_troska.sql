-- The cost centres taken over from the older goods program keep the tax number of their holder.
ALTER TABLE MjestaTroska
    ADD COLUMN IF NOT EXISTS OIB varchar(11);
