-- What the last import from Rentl wrote into a stay's price and discount, so that a booking
-- imported again changes only what the receptionist has not changed since: a price or discount
-- set at the desk stays, one still as imported follows the booking. Rows imported before these
-- columns follow the booking as they did.
ALTER TABLE PoslovniPartneriKontakti
    ADD COLUMN IF NOT EXISTS RentlCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS RentlCijenaUValuti numeric(19, 4),
    ADD COLUMN IF NOT EXISTS RentlPopustPosto numeric(19, 4);
